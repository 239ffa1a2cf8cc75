score 0 0 GameBackgroundMusic.abc
music -24 160 112
