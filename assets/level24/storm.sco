; The laboratory: rain on the roof, the hum and crackle of the coils, a flask on the boil and far thunder.
i "wind" 0 28 .12 2600
i "hum" 0 28 .1 100
i "wind" 3 6 .8 70
i "wind" 15 7 .6 55
i "fire" 9 1.5 .4 60
i "fire" 20 1 .3 80
i "drip" 1.5 .12 .12 900
i "drip" 1.8 .1 .1 1150
i "drip" 7 .12 .12 820
i "drip" 12.2 .1 .1 1040
i "drip" 12.5 .1 .12 1300
i "drip" 18 .12 .1 940
e 30
