; Two rising notes.
i "chime" 0   .3 .7 81
i "chime" .07 .5 1  88
e .8
