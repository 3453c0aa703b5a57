/*
 * Copies remote settings from the host into fields named like their keys. Loading again overwrites
 * them all; a host without remote config gives false and 0.
 */
#include "app/host/abManager.h"

#include "app/host/HostCalls.h"

void abManager::load() {
    clearing_show = jniGetRemoteConfigBool("clearing_show");
    front_3 = jniGetRemoteConfigBool("front_3");
    cur_version = jniGetRemoteConfigInt("cur_version");
    pay_user = jniGetRemoteConfigBool("pay_user");
    show_adfull_count = jniGetRemoteConfigInt("show_adfull_count");
    star_count = jniGetRemoteConfigInt("star_count");
    Inter_showAD = jniGetRemoteConfigBool("Inter_showAD");
    close_Christmas = jniGetRemoteConfigBool("close_Christmas");
}
