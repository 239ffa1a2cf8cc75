# A round plop and a little spray.
ping 0 -5 0.25 260/70
hiss 0.005 -5 0.012 0.34 700-5500
ping 0.05 0 0.2 300/1500
ping 0.19 -10 0.16 700/2000
ping 0.28 -14 0.14 950/2500
ping 0.36 -19 0.12 800/2100
effect -16 reverb 20 60 30
