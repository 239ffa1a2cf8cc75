# A chime that lands on the root of the level music's key, with a puff of glitter.
score 0 0 Star1.abc
hiss 0.05 -24 0.02 0.3 7000-12000
effect -16.5 reverb 35 40 50 fade h 0 0.95 0.6
