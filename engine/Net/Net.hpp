#pragma once
// The network module in one include: the HTTP client, its responses and
// limits, images by address and network reachability. CurlWorker.hpp,
// PartialFile.hpp, ProgressChannel.hpp and TransferResult.hpp are internal.

// Http: GET into text or bytes, and downloads to a file
#include "engine/Net/Http.hpp"
// HttpResponse, HttpResult, HttpRequestException: how a request ends
#include "engine/Net/HttpResponse.hpp"
// Reachability, IReachability, FakeReachability: is there a network route
#include "engine/Net/Reachability.hpp"
// RequestOptions: the limits of one request
#include "engine/Net/RequestOptions.hpp"
// GetTexture, TextureResponse: an image downloaded and decoded
#include "engine/Net/TextureRequest.hpp"
