; The cellar: a leaking tap, casks settling, and boots and tankards in the taproom overhead.
i "wind" 0 28 .25 140
i "drip" 1.5 .3 .3 820
i "drip" 6.8 .3 .24 900
i "drip" 12.2 .3 .3 780
i "drip" 19 .3 .22 860
i "creak" 9 1.4 .2 310
i "knock" 3.4 .3 .16 90
i "knock" 4.1 .3 .14 84
i "knock" 4.8 .3 .12 92
i "chime" 15.5 .5 .02 10.04
i "creak" 21 .9 .14 420
e 30
