; A handful of coins.
i "chime" 0   .3 .7 88
i "chime" .08 .3 .7 91
i "chime" .16 .3 .8 96
i "chime" .27 .7 1  100
e 1.2
