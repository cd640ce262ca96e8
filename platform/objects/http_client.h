#pragma once

// The HTTP client as an automation object. A call that cannot be honoured fails.
//
// A request; Open forgets all of the one before, but keeps the settings and the connection:
//   Open(method, url[, asynchronous])   http and https only
//   SetRequestHeader(name, value)       sent in the order set; a name set again is replaced
//   Send([body])                        a text as UTF-8, bytes as they are
//   WaitForResponse([seconds])          -1 for ever, 0 to poll; false while the reply is not there
//   Abort
//
// Its reply, of any status; these fail until one has arrived whole:
//   Status, StatusText, ResponseBody, ResponseText, ResponseStream
//   GetResponseHeader(name), GetAllResponseHeaders
//
// Settings:
//   Option(index)                       0 the User-Agent when no header gives one, 1 the final URL
//                                       (read only), 6 redirects on or off, 14 their limit
//   SetTimeouts(resolve, connect, send, receive)    in milliseconds, 0 for none
//   SetProxy(mode[, server, bypass])    0 the system's (never for loopback), 1 direct, 2 the given
//                                       one; bypass lists hosts, as in "intranet; *.example"
//   SetCredentials(user, password, for) 0 the server, 1 the proxy; sent when they ask
//   SetClientCertificate(path)          a PEM file that holds the certificate and its key
//   SetAutoLogonPolicy(policy)          0 to 2; under none does it log on as the logged-in user

#include <string>

#include "platform/com/com_object.h"

namespace tandrel {

/// A client that trusts the certificates in this PEM file, or by default the system's.
ComObject make_http_client(std::string trusted_certificates_file = {});

}  // namespace tandrel
