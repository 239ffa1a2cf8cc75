# A dry knock on a short plank. The partials are those of a free bar: 1, 2.76 and 5.4.
ping 0 0 0.14 455
ping 0 -3 0.09 1256
ping 0 -9 0.05 2457
ping 0 -7 0.12 227/113
hiss 0 -7 0.001 0.025 800-4500
ping 0.055 -13 0.1 470
effect -16 reverb 12 70 20
