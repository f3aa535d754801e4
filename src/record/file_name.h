// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of record files, the same wherever a record is written or read.

#include "record_line.h"

#include <string>
#include <string_view>

namespace record {

// A name as a part of a file name that every file system takes.
std::string namePart(std::string_view text);

// The file of one game: login, machine, start and process id, so that thirty machines in
// one folder, or two games started on one machine in the same second, never share a file.
// A later attempt adds its number, for the unlikely case that the name is taken.
std::string recordFileName(const Player &player, long long processId, int attempt = 1);

// The account this process runs under.
std::string loginName();

} // namespace record
