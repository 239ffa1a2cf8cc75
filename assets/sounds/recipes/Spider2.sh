# A thread whips out and twangs; the spider giggles, downwards.
hiss 0 -9 0.05 0.05 2000-7000
layer 0 -8 0.09 sine 700/3200 fade h 0.03 -0 0.02
layer 0.07 0 0.45 pluck B3 gain -6 lowpass 3000 tremolo 15 45 fade t 0.002 -0 0.4
layer 0.15 -10 0.055 triangle 2700:2200 fade h 0.01 -0 0.03
layer 0.22 -10 0.055 triangle 2400:1900 fade h 0.01 -0 0.03
layer 0.29 -10 0.055 triangle 2100:1600 fade h 0.01 -0 0.03
effect -17
