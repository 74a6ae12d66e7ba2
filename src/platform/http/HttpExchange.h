#pragma once
// One HTTP exchange over the HTTP library (TLS, compression), on the calling thread.
// It is built as a loadable module of its own, which WebRequest loads at the first
// exchange: the library and the TLS and compression libraries it brings are loaded,
// relocated and initialised (reading the system's TLS settings) only by a program that
// talks to a server, not at the start of every program that could.

#include "platform/http/WebRequest.h"

namespace Platform {

WebResponse ExchangeOverHttp(const WebRequestData& request);

}  // namespace Platform

// The module's entry, looked up by this name.
extern "C" void hotel_http_exchange(const Platform::WebRequestData& request, Platform::WebResponse& response);
