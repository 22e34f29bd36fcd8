// The compiled script of the running mission, shared by every machine: the classes in file order, and the
// lookups by which machines bind to a class and the host calls a function.

#pragma once

#include "virtualmachine/SCSerialize.h"

#include <string>
#include <string_view>

class VMCodeManager : public SCSerialize
{
public:
    // Loads PATH with ".scb" appended and appends its classes; false when the file cannot be opened.
    bool Load(const std::string& path);

    // The first class in file order with exactly that name, or none.
    const ClassInformations* SearchClass(std::string_view name) const;

    // The first function of INFORMATION in file order with exactly that name, or none.
    static const FunctionInformations* SearchFunction(const ClassInformations& information,
                                                      std::string_view name);
};
