# "Mmm", then a long slurp and a smack of the lips. The tongue shows about half a second in.
layer 0.08 -9 0.36 sawtooth 135/200 gain -15 equalizer 280 2q 8 lowpass 650 fade h 0.07 -0 0.14
# The slurp is a flutter of noise whose resonance climbs.
at=(0.5 0.57 0.64 0.71 0.78 0.85)
pitch=(600 780 1020 1350 1800 2400)
for i in "${!at[@]}"; do
    layer "${at[i]}" -3 0.17 whitenoise bandpass "${pitch[i]}" 5q lowpass 5000 tremolo 29 85 fade h 0.06 -0 0.09
    ping "${at[i]}" -11 0.12 "$((pitch[i] / 2))/$((pitch[i] * 3 / 2))"
done
layer 0.52 -12 0.46 triangle 230/820 tremolo 29 80 fade h 0.1 -0 0.08
hiss 1.05 -7 0.001 0.03 1200-5000
ping 1.05 -2 0.1 480/1900
effect -16
