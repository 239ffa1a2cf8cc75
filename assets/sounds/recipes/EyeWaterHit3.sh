# A flat, bright slap and a patter of drops.
hiss 0 0 0.003 0.09 600-4500
hiss 0.02 -5 0.02 0.45 1600-8000
ping 0.03 -2 0.14 450/2100
ping 0.14 -8 0.12 1100/2700
ping 0.2 -11 0.12 820/2200
ping 0.29 -12 0.1 1400/3200
ping 0.35 -16 0.1 1050/2600
ping 0.45 -20 0.1 1600/3400
effect -16 reverb 20 60 30
