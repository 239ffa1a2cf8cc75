# A deep plunge: the hole closes late, with a gulp.
ping 0 -3 0.35 190/55
hiss 0 -5 0.02 0.3 300-2600
ping 0.1 0 0.28 180/800
hiss 0.13 -12 0.05 0.42 1200-5000
ping 0.27 -8 0.22 380/1200
ping 0.39 -13 0.18 520/1500
ping 0.5 -18 0.14 680/1800
effect -16 reverb 20 60 30
