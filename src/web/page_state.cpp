// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_state.h"

namespace web {

namespace {

std::size_t index(Field field)
{
    // Shown gives 0 and Background 7; Count, 8, sizes the array and must not be passed here.
    return static_cast<std::size_t>(field);
}

} // namespace

std::optional<int> PageState::known(std::string_view part, Field field) const
{
    const auto found = values_.find(part);
    // Also empty when the part has an entry but this field was not noted yet.
    return found == values_.end() ? std::nullopt : found->second[index(field)];
}

bool PageState::note(std::string_view part, Field field, int value)
{
    auto found = values_.find(part);
    if (found == values_.end())
        found = values_.emplace(std::string(part), Values{}).first;
    std::optional<int> &noted = found->second[index(field)];
    // An empty optional equals no int, so a first 0 still counts as a change.
    if (noted == value)
        return false;
    noted = value;
    return true;
}

const std::string *PageState::knownText(std::string_view part) const
{
    const auto found = texts_.find(part);
    // Points into the map: a later noteText for this part changes the string behind it.
    return found == texts_.end() ? nullptr : &found->second;
}

bool PageState::noteText(std::string_view part, const std::string &text)
{
    const auto found = texts_.find(part);
    if (found != texts_.end() && found->second == text)
        return false;
    texts_.insert_or_assign(std::string(part), text);
    return true;
}

} // namespace web
