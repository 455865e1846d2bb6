; The armoury: a fire burning down, wind at the gate, and a chain that stirs now and then.
i "fire" 0 28 .5 9
i "wind" 0 28 .3 420
i "creak" 5 1.1 .25 610
i "creak" 16.5 .8 .18 740
i "call" 11 .9 .03 380 2.2
e 30
