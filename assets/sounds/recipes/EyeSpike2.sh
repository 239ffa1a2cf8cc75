# A squelch and a small "ow".
hiss 0 -2 0.001 0.1 500-3600
ping 0 0 0.25 430/80
ping 0 -14 0.3 2470
layer 0.05 -6 0.08 sawtooth 520/840 gain -18 equalizer 1300 2q 12 lowpass 2400 fade h 0.02 -0 0.015
layer 0.115 -5 0.26 sawtooth 840:400 gain -18 equalizer 950 2q 12 lowpass 1600 fade h 0.015 -0 0.18
ping 0.2 -15 0.14 600/1700
effect -16
