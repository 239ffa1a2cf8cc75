# A chime that lands on the fifth of the level music's key, with a puff of glitter.
score 0 0 Star3.abc
hiss 0.09 -24 0.02 0.5 7000-12000
effect -15.5 reverb 35 40 50 fade h 0 1.25 0.6
