# A hollow knock on a long plank. The partials are those of a free bar: 1, 2.76 and 5.4.
ping 0 0 0.18 310
ping 0 -3 0.11 856
ping 0 -9 0.05 1674
ping 0 -7 0.12 155/77
hiss 0 -7 0.001 0.025 800-4500
effect -16 reverb 12 70 20
