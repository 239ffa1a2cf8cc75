# A whimpered "aw-wooo": a buzz through the resonances of two vowels, with a quaver in it.
aw=(gain -30 equalizer 700 3q 16 equalizer 1100 4q 12 lowpass 2200)
oo=(gain -30 equalizer 380 3q 14 equalizer 800 4q 9 lowpass 1100)
wobble=(tremolo 6.5 45)
layer 0 -2 0.24 sawtooth 235/325 "${aw[@]}" fade h 0.06 -0 0.07
layer 0.22 0 0.95 sawtooth 320:165 "${aw[@]}" "${wobble[@]}" fade h 0.07 0.7 0.55
layer 0.22 -1 0.95 sawtooth 320:165 "${oo[@]}" "${wobble[@]}" fade h 0.45 0.95 0.35
# Two sniffs.
hiss 1.22 -19 0.05 0.04 1800-4500
hiss 1.36 -17 0.07 0.05 2200-5200
effect -16 reverb 18 60 35
