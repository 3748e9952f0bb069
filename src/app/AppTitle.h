#pragma once

// The application's title: the application name, and the title of its message boxes.
// It is deliberately not set as Qt's display name, which the X11 platform would append
// to every window caption.
inline constexpr const char* ApplicationTitle = "Pelorin";
