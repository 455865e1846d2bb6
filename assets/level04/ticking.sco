; The workshop: the great clock's slow beat, a quick little watch, a draught at the window, and the beams settling.
{ 8 BEAT
i "knock" [$BEAT * 2] .2 .5 520
i "knock" [$BEAT * 2 + 1] .2 .42 410
}
{ 40 TICK
i "knock" [$TICK * .4 + .13] .06 .07 2300
}
i "wind" 0 16 .07 330
i "creak" 7.3 1.2 .1 380
e 18
