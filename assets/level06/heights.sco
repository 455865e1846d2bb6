; The tower: thin wind in the ribs of the dome, the orrery's slow tick, and an owl.
i "wind" 0 28 .4 760
i "wind" 0 28 .22 240
{ 14 TICK
i "knock" [$TICK * 2] .12 .05 1500
i "knock" [$TICK * 2 + 1] .12 .04 1150
}
i "creak" 8 1.4 .14 330
i "call" 17 1.1 .05 360 2
e 30
