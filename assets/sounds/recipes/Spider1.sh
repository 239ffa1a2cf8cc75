# A thread whips out and twangs; the spider chirps twice, upwards.
hiss 0 -9 0.05 0.05 2000-7000
layer 0 -8 0.09 sine 500/2600 fade h 0.03 -0 0.02
layer 0.07 0 0.45 pluck G3 gain -6 lowpass 3000 tremolo 15 45 fade t 0.002 -0 0.4
layer 0.16 -10 0.055 triangle 1500/2300 fade h 0.01 -0 0.03
layer 0.24 -10 0.055 triangle 1800/2800 fade h 0.01 -0 0.03
effect -17
