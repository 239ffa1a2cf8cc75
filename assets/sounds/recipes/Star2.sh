# A chime that lands on the third of the level music's key, with a puff of glitter.
score 0 0 Star2.abc
hiss 0.07 -24 0.02 0.4 7000-12000
effect -16 reverb 35 40 50 fade h 0 1.10 0.6
