; The conservatory: the fountain's trickle, drips from the glass, crickets, and a stomach that rumbles.
i "wind" 0 22 .14 2400
i "wind" 0 22 .16 260
i "drip" 1.5 .14 .3 820
i "drip" 4.2 .12 .2 1100
i "drip" 9.1 .16 .3 700
i "drip" 13.4 .12 .22 960
i "drip" 16.8 .14 .28 780
i "call" 2.5 2.2 .02 4300 15
i "call" 11 1.6 .016 4600 17
i "creak" 14.5 1.6 .25 150
e 24
