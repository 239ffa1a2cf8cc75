# A small wooden tick.
hiss 0 -7 0.001 0.012 2000-7000
ping 0 0 0.07 1150/700
ping 0.035 -8 0.06 1500/1100
effect -20
