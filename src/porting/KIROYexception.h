// The porting layer's one exception: thrown when the per-user directories cannot be found because
// neither HOME nor the XDG variables give a usable folder. Its text travels as Boost error information.

#pragma once

#include <boost/exception/exception.hpp>
#include <boost/exception/info.hpp>

#include <exception>
#include <string>

namespace KIRO {

struct yerror_info_string_tag;
using yerror_info_string = boost::error_info<yerror_info_string_tag, std::string>;

class Yexception : public virtual std::exception, public virtual boost::exception
{};

// The text attached to the exception, or an empty text when it carries none.
std::string MessageOf(const Yexception& exception);

}   // namespace KIRO
