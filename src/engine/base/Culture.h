#pragma once

#include "engine/base/Namespaces.h"

#include <array>
#include <string>
#include <string_view>

namespace Engine {

/// How a language and region write numbers and dates. The defaults are the invariant culture.
struct Culture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string percentSuffix = " %";

    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string shortDate = "MM/dd/yyyy";
    std::string longDate = "dddd, dd MMMM yyyy";
    std::string shortTime = "HH:mm";
    std::string longTime = "HH:mm:ss";
    std::string monthAndDay = "MMMM dd";
    std::string yearAndMonth = "yyyy MMMM";
    std::array<std::string, 2> dayHalves = {"AM", "PM"};
    std::array<std::string, 7> days = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> shortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 12> months = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> shortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    /// The culture of a name such as "de-DE". An empty or unknown name gives the invariant one. For any thread.
    static const Culture& Get(std::string_view name);
};

} // namespace Engine
