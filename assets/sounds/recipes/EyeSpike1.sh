# A prick, a pop and a rubbery squeak of air running out.
hiss 0 -3 0.001 0.04 1500-7000
ping 0 0 0.2 700/110
ping 0 -13 0.35 3140
layer 0.04 -7 0.36 sawtooth 1150:330 gain -9 lowpass 2400 tremolo 27 75 fade h 0.02 -0 0.22
hiss 0.05 -17 0.02 0.34 3000-7000
effect -16
