; The belfry: wind through the arches, thunder far off, the clock's slow beat, ropes, bats, and bronze that hums.
i "wind" 0 28 .45 520
i "wind" 6 9 .5 70
i "hum" 0 28 .04 147
{ 12 BEAT
i "knock" [$BEAT * 2] .15 .3 330
i "knock" [$BEAT * 2 + 1] .15 .22 270
}
i "creak" 3.4 1.4 .22 380
i "creak" 17.2 1 .18 450
i "call" 9.5 .4 .012 5200 18
i "call" 20.3 .3 .01 5800 20
e 30
