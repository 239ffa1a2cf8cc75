# A soft "poof" that thins out into air and three specks of glitter.
ping 0 -4 0.25 330/100
hiss 0 0 0.012 0.2 180-1300
hiss 0.02 -9 0.05 0.36 1400-5000
ping 0.08 -20 0.4 1568
ping 0.14 -22 0.4 1976
ping 0.2 -24 0.4 2349
effect -17
