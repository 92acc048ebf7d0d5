#pragma once

#include "diarykey.h"
#include "privateheader.h"

#include <memory>

// What an open private diary is sealed with: its file's header and its key.
// The diary holds it while it is open and every command that reads or writes
// its files borrows it; the key is wiped when the last holder lets it go.
struct PrivateSeal {
    PrivateHeader header;
    DiaryKey key;
};

using SharedSeal = std::shared_ptr<const PrivateSeal>;
