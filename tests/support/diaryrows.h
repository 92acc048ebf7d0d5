#pragma once

#include "entryrows.h"

class Diary;

// Every row of the diary, the blank last row included.
EntryRows diaryRows(const Diary &diary);
