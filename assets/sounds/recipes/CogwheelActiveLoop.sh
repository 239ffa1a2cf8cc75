# Clockwork: eight teeth a turn, tick and tock, each with a short whirr. It runs for long, so it is quiet.
at=(0 0.15 0.3 0.45 0.6 0.75 0.9 1.05)
pitch=(1180 790 1090 760 1220 810 1050 730)
for i in "${!at[@]}"; do
    ping "${at[i]}" -2 0.06 "${pitch[i]}"
    ping "${at[i]}" -11 0.04 "$((pitch[i] * 27 / 10))"
    hiss "${at[i]}" -10 0.001 0.018 1500-6000
    layer "${at[i]}" -9 0.135 sawtooth 98/110 gain -6 lowpass 750 tremolo 45 50 fade h 0.03 -0 0.05
done
effect_loop -24 1.225 # repeats leave out the lead-in, so a turn takes 1.2 s
