# A snip, and the thread springing slack.
hiss 0 -6 0.025 0.02 3000-9000
hiss 0.03 0 0.001 0.03 1500-7000
layer 0.03 -2 0.2 pluck D5 gain -6 lowpass 4500 fade t 0.001 -0 0.19
layer 0.035 -5 0.24 triangle 880:210 tremolo 38 60 fade t 0.003 -0 0.23
effect -17
