# Two heavy lids sweep together and meet with a soft, damp thump.
hiss 0 -11 0.08 0.07 300-1500
ping 0.09 0 0.3 210/55
hiss 0.09 -9 0.002 0.06 500-2400
ping 0.11 -12 0.16 380/1300
effect -17
