#pragma once

#include <string>
#include <string_view>

// The host calls that the game makes in many places, with their usual arguments. Host::current() has the rest.

/// The tag of every rewarded video.
constexpr const char* REWARD_AD_TAG = "freevideo";

void jniTrackEvent(const std::string& name, const std::string& data = "default,default");
/// Sends the event on a later frame.
void postTrackEvent(std::string name);
bool jniHasRewardAd();
std::string jniGetConfig(int key);
void jniQuery(int product);
bool jniIsNetworkConnected();
bool jniGetRemoteConfigBool(const std::string& key);
int jniGetRemoteConfigInt(const std::string& key);

// Call a method by its name. A name that has no method of that shape is skipped.
void jniCallVoid(std::string_view method);
void jniCallVoidInt(std::string_view method, int argument);
void jniCallVoidString(std::string_view method, const std::string& argument);
