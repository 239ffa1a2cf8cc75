# A cork going home: a short squeeze and a round pop.
hiss 0 -15 0.03 0.02 700-2600
ping 0.03 -5 0.2 240/80
ping 0.035 0 0.15 330/1500
hiss 0.035 -12 0.001 0.02 1500-5000
ping 0.11 -15 0.12 800/1900
effect -16 reverb 12 70 20
