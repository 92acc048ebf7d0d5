#pragma once

// Unlocking a private diary with the key limits a new diary gets: turning
// the password into a key (Argon2id) and unwrapping the diary's key. It should
// take about half a second: long for anyone guessing passwords, short for the
// person who knows theirs.
namespace UnlockBench
{

void registerBenchmarks();

} // namespace UnlockBench
