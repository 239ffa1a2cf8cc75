score 0 0 MenuBackgroundMusic.abc
music -23 128 108
