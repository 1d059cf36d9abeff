#pragma once

#include <QByteArray>

// A key and self-signed certificate for 127.0.0.1 and localhost, valid from 2000 to 2126, made for
// these tests alone: only a test that adds the certificate to its own trusted ones accepts it.
inline const QByteArray kLocalTlsKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgqaaeHo82jja+u96U
pu1Rt+XaaOPtY9/qAM0oDNbH8RWhRANCAATN0jxY5OXY5z0OnoVBDnLyXKbPzE+L
WgJbft9V8HbJ+dSalFtKvsHLFiHwGGRAkxBxNXRoZj4l5wzOJqYrwNUJ
-----END PRIVATE KEY-----
)";

inline const QByteArray kLocalTlsCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBjDCCATKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAlsb2NhbGhv
c3QwIBcNMDAwMTAxMDAwMDAwWhgPMjEyNjAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CWxvY2FsaG9zdDBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABM3SPFjk5djnPQ6e
hUEOcvJcps/MT4taAlt+31Xwdsn51JqUW0q+wcsWIfAYZECTEHE1dGhmPiXnDM4m
pivA1QmjczBxMA8GA1UdEwEB/wQFMAMBAf8wGgYDVR0RBBMwEYcEfwAAAYIJbG9j
YWxob3N0MB0GA1UdDgQWBBRBuqg8z+gkPNNF//Fo8Ef/ZiYU7DAOBgNVHQ8BAf8E
BAMCAoQwEwYDVR0lBAwwCgYIKwYBBQUHAwEwCgYIKoZIzj0EAwIDSAAwRQIhAP6g
ngg2VmA7JHY5uWRsvqv8n82SeRt9z7nqY5Oiqhs3AiAIUf9fAreFCtjUUfa66fJl
YXnoGFhMmllBWF3zK2fZrw==
-----END CERTIFICATE-----
)";
