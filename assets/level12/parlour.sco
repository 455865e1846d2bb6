; The games room: rain on the panes, the long clock, and balls that click with nobody at the table.
i "wind" 0 28 .12 2400
i "wind" 0 28 .2 260
{ 14 BEAT
i "knock" [$BEAT * 2] .2 .16 900
i "knock" [$BEAT * 2 + 1] .2 .13 700
}
i "knock" 7.3 .15 .3 2600
i "knock" 7.62 .15 .18 2900
i "knock" 18.4 .15 .26 2500
i "creak" 13 .9 .14 520
e 30
