// Page glue for the browser host: the canvases, input queues, message box and saved files.
// Event listeners only push onto queues and wake the program, which polls them from its waits
// and sleeps on a promise between polls.
Module.qv = (function () {
  const W = 640, H = 350, PanelW = 320;
  const keys = [];
  const pointer = { x: 0, y: 0, buttons: 0, latched: 0 };
  let canvas = null, context = null, page = null, image = null, restartRequested = false;
  // The companion panel beside the screen: its canvas, drawn like the screen's, and the requests
  // of F2 and the Panel button to show or hide it, which the program takes at its next poll.
  let panelCanvas = null, panelPage = null, panelImage = null, panelShown = false;
  let panelToggles = 0;
  let wake = null;  // ends the program's sleep, while it sleeps

  function woken() {
    if (wake) wake();
  }

  const named = {
    Enter: [13], Escape: [27], Backspace: [8], Tab: [9],
    ArrowUp: [0, 72], ArrowDown: [0, 80], ArrowLeft: [0, 75], ArrowRight: [0, 77],
    Home: [0, 71], End: [0, 79], PageUp: [0, 73], PageDown: [0, 81], Insert: [0, 82], Delete: [0, 83],
    F1: [0, 59], F2: [0, 60], F3: [0, 61], F4: [0, 62], F5: [0, 63],
    F6: [0, 64], F7: [0, 65], F8: [0, 66], F9: [0, 67], F10: [0, 68],
  };

  function keyCodes(event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return null;
    if (named[event.key]) return named[event.key];
    if (event.key.length === 1 && event.key.charCodeAt(0) < 256) return [event.key.charCodeAt(0)];
    return null;
  }

  // The view: the largest rectangle of the shown area's shape (areaW x areaH) that fits the
  // room. The page is shown at 4:3, 640 x 480, as on a monitor of its day.
  function fitArea(roomW, roomH, areaW, areaH) {
    const scale = Math.min(roomW / areaW, roomH / areaH);
    return { width: areaW * scale, height: areaH * scale };
  }

  // Sharp bilinear: the page is drawn at whole multiples at least as large as the view, pixel
  // by pixel, and the browser smooths that down to the view, so every page pixel keeps its
  // share of the view and no column is doubled where its neighbour is not.
  function wholeFactors(viewW, viewH, pixelsW, pixelsH) {
    const factor = (view, pixels) => Math.max(1, Math.min(8, Math.ceil(view / pixels - 1e-9)));
    return { sx: factor(viewW, pixelsW), sy: factor(viewH, pixelsH) };
  }

  function present(target = canvas, source = page) {
    const drawing = target.getContext('2d');
    drawing.imageSmoothingEnabled = false;
    drawing.drawImage(source, 0, 0, target.width, target.height);
  }

  // A canvas holding `pixelsW` x H pixels at whole multiples, shown `width` x `height`.
  function size(target, source, pixelsW, sx, sy, width, height) {
    if (target.width !== pixelsW * sx || target.height !== H * sy) {
      target.width = pixelsW * sx;
      target.height = H * sy;
      present(target, source);
    }
    target.style.width = width + 'px';
    target.style.height = height + 'px';
  }

  // The screen at 4:3, and the panel, while it is shown, beside it at the same scale.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const shownW = W + (panelShown ? PanelW : 0);
    const view = fitArea(window.innerWidth, window.innerHeight, shownW, 480);
    const { sx, sy } = wholeFactors(view.width * ratio, view.height * ratio, shownW, H);
    size(canvas, page, W, sx, sy, view.width * W / shownW, view.height);
    if (panelShown) {
      size(panelCanvas, panelPage, PanelW, sx, sy, view.width * PanelW / shownW, view.height);
    }
  }

  function place(event) {
    const rect = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - rect.left) * W / rect.width);
    const y = Math.floor((event.clientY - rect.top) * H / rect.height);
    pointer.x = Math.max(0, Math.min(W - 1, x));
    pointer.y = Math.max(0, Math.min(H - 1, y));
  }

  function attach() {
    canvas = document.getElementById('screen');
    context = canvas.getContext('2d');
    page = document.createElement('canvas');  // the program's page, one pixel for each
    page.width = W;
    page.height = H;
    image = page.getContext('2d').createImageData(W, H);
    panelCanvas = document.getElementById('panel');
    panelPage = document.createElement('canvas');
    panelPage.width = PanelW;
    panelPage.height = H;
    panelImage = panelPage.getContext('2d').createImageData(PanelW, H);
    fit();
    window.addEventListener('resize', fit);
    const panelButton = document.getElementById('panel-button');
    panelButton.addEventListener('click', () => {
      panelToggles += 1;
      panelButton.blur();  // so that Enter and space go on reaching the program
      woken();
    });
    document.addEventListener('keydown', (event) => {
      if (event.key === 'F2') {  // the panel's key, the page's: it never reaches the program
        event.preventDefault();
        if (!event.repeat) panelToggles += 1;
        woken();
        return;
      }
      const codes = keyCodes(event);
      if (!codes) return;
      event.preventDefault();
      keys.push(codes);
      woken();
    });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.addEventListener('mousedown', (event) => {
      event.preventDefault();
      place(event);
      const bit = event.button === 2 ? 2 : event.button === 0 ? 1 : 0;
      pointer.buttons |= bit;
      pointer.latched |= bit;  // a click within a wait shorter than one poll is still seen once
      woken();
    });
    document.addEventListener('mousemove', (event) => { if (canvas) place(event); });
    document.addEventListener('mouseup', (event) => {
      place(event);
      pointer.buttons &= event.button === 2 ? ~2 : event.button === 0 ? ~1 : ~0;
      woken();
    });
    document.getElementById('restart').addEventListener('click', () => { restartRequested = true; });
  }

  // Input waits begun so far: a test sends its next key only once the program waits for it.
  let waits = 0;
  window.quorvellanWaits = () => waits;

  // The program's visible text, for tests: 25 rows.
  window.quorvellanScreenText = () =>
    UTF8ToString(Module._quorvellan_screen_text()).split('\n').slice(0, 25);
  // The screen's or the panel's pixels as drawn, one for each of the program's, for tests: RGBA.
  window.quorvellanPixels = (which) => {
    const source = which === 'panel' ? panelPage : page;
    return Array.from(source.getContext('2d').getImageData(0, 0, source.width, H).data);
  };

  return {
    attach,
    // A press that came and went while the program was busy goes with the queued keys: only a
    // button still held reaches the new wait.
    waitReady() {
      waits += 1;
      pointer.latched = 0;
    },
    nextKey() { return keys.length ? keys.shift() : null; },
    // Resolves when a key, a button or a request for the panel comes, or after `ms` milliseconds
    // unless it is negative; at once when a key or a request already waits.
    nextEvent(ms) {
      if (keys.length || panelToggles) return Promise.resolve();
      return new Promise((resolve) => {
        const timer = ms >= 0 ? setTimeout(() => wake(), ms) : null;
        wake = () => {
          wake = null;
          clearTimeout(timer);
          resolve();
        };
      });
    },
    // Buttons down now or pressed since the last read: bit 0 left, bit 1 right.
    readPointer() {
      const buttons = pointer.buttons | pointer.latched;
      pointer.latched = 0;
      return buttons;
    },
    pointer,
    showPointer(visible) { canvas.style.cursor = visible ? 'default' : 'none'; },
    draw(rgba) {
      image.data.set(rgba);
      page.getContext('2d').putImageData(image, 0, 0);
      present();
    },
    drawPanel(rgba) {
      panelImage.data.set(rgba);
      panelPage.getContext('2d').putImageData(panelImage, 0, 0);
      present(panelCanvas, panelPage);
    },
    showPanel(shown) {
      panelShown = shown;
      panelCanvas.hidden = !shown;
      document.getElementById('panel-button').setAttribute('aria-pressed', String(shown));
      fit();
    },
    takePanelToggle() {
      if (!panelToggles) return false;
      panelToggles -= 1;
      return true;
    },
    // The live region: what the screen now says, for a screen reader to read out.
    speak(text) { document.getElementById('spoken').textContent = text; },
    ended(message) {
      document.getElementById('ended-text').textContent = message;
      document.getElementById('ended').hidden = false;
      restartRequested = false;
    },
    takeRestart() {
      if (!restartRequested) return false;
      restartRequested = false;
      document.getElementById('ended').hidden = true;
      return true;
    },
  };
})();
