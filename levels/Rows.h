// All that a level's file needs: the rows from which its rules are written. docs/making-a-level.md has the tour.
#pragma once

#include "engine/Escape.h"
#include "engine/ItemRows.h"
#include "engine/UseRows.h"
#include "engine/ViewRows.h"
#include "engine/puzzles/DialLock.h"
#include "engine/puzzles/SequencePress.h"
#include "engine/puzzles/SlidePuzzle.h"
#include "engine/puzzles/StepProp.h"
#include "engine/puzzles/SwapPuzzle.h"
#include "engine/puzzles/TokenBoard.h"
