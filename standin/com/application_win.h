// The stand-in's application object: an IDispatch whose one method is doScript.
#pragma once
#include <oaidl.h>

namespace kx::standin {

// A new application object, reference count 1. It holds a server reference while alive.
IDispatch* newApplication();

}  // namespace kx::standin
