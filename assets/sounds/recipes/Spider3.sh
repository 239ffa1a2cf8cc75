# A slow thread and a low twang; the spider purrs.
hiss 0 -9 0.05 0.05 2000-7000
layer 0 -8 0.09 sine 350/1900 fade h 0.03 -0 0.02
layer 0.07 0 0.45 pluck D3 gain -6 lowpass 3000 tremolo 15 45 fade t 0.002 -0 0.4
layer 0.17 -8 0.22 triangle 1000/1700 tremolo 32 100 fade h 0.03 -0 0.1
effect -17
