# A short fanfare in the key of the level music.
score 0 0 LevelComplete.abc
hiss 1.4 -22 0.03 0.9 6000-12000
effect -14 reverb 35 50 60 fade h 0 3.2 0.9
