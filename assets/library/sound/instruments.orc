; The instruments of every score. p4 is always the loudness, from 0 to 1, and pitches are MIDI note numbers.
; A sound's overall level is set afterwards, by its `peak`.
sr = 44100
ksmps = 64
nchnls = 2
0dbfs = 1
seed 11

gaSendLeft init 0
gaSendRight init 0
alwayson "room"

opcode place, 0, aii
  aSignal, iPan, iEcho xin
  aLeft, aRight pan2 aSignal, iPan
  outs aLeft, aRight
  gaSendLeft += aLeft * iEcho
  gaSendRight += aRight * iEcho
endop

; Fades a long note in and out over four seconds, so that one which overruns its loop by four joins up with itself.
opcode swell, k, 0
  kFade linseg 0, 4, 1, p3 - 8, 1, 4, 0
  xout sin(kFade * $M_PI_2)
endop

instr musicBox  ; p5 pitch
  iHz = cpsmidinn(p5)
  p3 = 3
  aTone = poscil(expon:a(1, p3, .001), iHz) + poscil(expon:a(.22, .9, .001), iHz * 4.01) + poscil(expon:a(.07, .25, .001), iHz * 9.2)
  place aTone * linseg:a(0, .003, p4, p3 - .103, p4, .1, 0), .35 + (p5 - 60) / 90, .45
endin

instr chime  ; p5 pitch; a short, dry ring
  iHz = cpsmidinn(p5)
  aTone = poscil(expon:a(1, p3, .002), iHz) + poscil(expon:a(.3, p3 / 2, .002), iHz * 2.76)
  place aTone * linseg:a(0, .002, p4, p3 - .012, p4, .01, 0), .5, .08
endin

instr harp  ; p5 pitch
  iHz = cpsmidinn(p5)
  p3 = 2.5
  aTone = poscil(expon:a(1, p3, .003), iHz) + poscil(expon:a(.4, 1.2, .003), iHz * 2) + poscil(expon:a(.16, .6, .003), iHz * 3)
  place aTone * linseg:a(0, .008, p4, p3 - .108, p4, .1, 0), .3 + (p5 - 40) / 80, .4
endin

instr strings  ; p5 pitch
  iHz = cpsmidinn(p5)
  aTone butterlp vco2(1, iHz * .997) + vco2(1, iHz * 1.003), 620
  place aTone * linseg:a(0, p3 * .4, p4, p3 * .6, 0), random:i(.3, .7), .6
endin

instr waltz  ; one bar of accompaniment: p5 the root, p6 the third above it in semitones
  schedule "harp", 0, 1, p4, p5
  schedule "harp", p3 / 3, 1, p4 * .5, p5 + 7
  schedule "harp", p3 * 2 / 3, 1, p4 * .45, p5 + 12 + p6
  schedule "strings", 0, p3 * 1.6, p4 * .09, p5 + 12
  schedule "strings", 0, p3 * 1.6, p4 * .07, p5 + 12 + p6
endin

instr knock  ; p5 frequency; wood, a tick, a footfall
  aStrike = noise:a(expon:a(1, .012, .001), 0)
  aBody = mode(aStrike, p5, 14) + mode(aStrike, p5 * 2.3, 18) * .5
  place aBody * linseg:a(p4, p3 - .01, p4, .01, 0) * .2, .5, .08
endin

instr wind  ; p5 the frequency around which it howls; low for a rumble, high for a hiss or running water
  kGust = rspline:k(.35, 1, .1, .35)
  kLevel = swell() * p4 * kGust
  kHz = p5 * (.6 + kGust * .7)
  outs butterbp:a(pinker:a(), kHz, kHz * .5) * kLevel * 4, butterbp:a(pinker:a(), kHz * 1.1, kHz * .5) * kLevel * 4
endin

instr hum  ; p5 frequency; an engine, a draught in a pipe
  aTone = poscil(1, p5) + poscil(.4, p5 * 2.01) + poscil(.15, p5 * 3)
  place aTone * swell() * rspline:k(.6, 1, .2, .6) * p4 * .3, .5, .2
endin

instr fire  ; p5 crackles a second
  aCrackle = butterbp:a(dust2:a(1, p5), 2200, 2600) * 2.2
  aRoar = butterlp:a(pinker:a(), 260) * rspline:k(.5, 1, 1, 4)
  place (aCrackle + aRoar) * swell() * p4, .55, .1
endin

instr drip  ; p5 frequency; higher and quicker for a bubble
  place poscil(expon:a(p4, p3, .001), expseg:k(p5, p3, p5 * 2.2)) * linseg:a(0, .002, 1), random:i(.2, .8), .9
endin

instr creak  ; p5 frequency; timber, rope, a hinge
  aSlip = mpulse:a(1, 1 / linseg:k(22, p3 * .6, 48, p3 * .4, 30))
  place (mode(aSlip, p5, 20) + mode(aSlip, p5 * 1.9, 25)) * linseg:a(0, p3 * .4, p4, p3 * .6, 0) * .3, random:i(.2, .8), .5
endin

instr call  ; p5 frequency, p6 pulses a second; an owl when low and slow, a cricket when high and quick
  aPulse = (1 - poscil:a(1, p6, -1, .25)) / 2
  place poscil(aPulse * aPulse * p4, linseg:k(p5, p3, p5 * .94)) * linseg:a(0, .02, 1, p3 - .04, 1, .02, 0), random:i(.1, .9), .8
endin

instr room
  aLeft, aRight reverbsc gaSendLeft, gaSendRight, .84, 5200
  outs aLeft, aRight
  clear gaSendLeft, gaSendRight
endin
