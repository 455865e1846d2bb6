; A soft wooden tap.
i "knock" 0 .12 1 520
e .25
