# Vexmoor: `make play` sets the machine up, builds and starts the game; `make test` sets up,
# builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: play test build deps configure bench clean campaign

deps:
	@bash tools/setup-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/vexmoor $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/vexmoor_bench

# The campaign from a fresh save to the ending, headless, under a seed: one table line a level
# (README "Game data"). `make campaign SEED=7 POLICY=rifleman LAST=25`.
SEED ?= 1
POLICY ?= spread
LAST ?= 40
CAMPAIGN_DIR = $(abspath $(BUILD))/campaign-seed$(SEED)-$(POLICY)
campaign: build
	@rm -rf $(CAMPAIGN_DIR) && mkdir -p $(CAMPAIGN_DIR)
	@printf 'campaign $(LAST) $(POLICY)\nquit\n' > $(CAMPAIGN_DIR)/campaign.vxs
	cd $(CAMPAIGN_DIR) && $(abspath $(BUILD))/vexmoor --headless --data-dir data --seed $(SEED) \
		--clock "2026-06-01 09:00:00" --script campaign.vxs | grep '^|' | tee table.md

clean:
	rm -rf $(BUILD)
