// The chart and the schedule taken out of the page: PNG from the canvas itself through the
// browser's encoder, SVG from the core, the schedule's TSV on the clipboard with an HTML
// table beside it, and the data file's bytes as lumivor.txt.
function DownloadBlob(blob, name) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

function DownloadPng(canvas) {
  canvas.toBlob((blob) => DownloadBlob(blob, 'lumivor.png'), 'image/png');
}

function DownloadSvg(core, chart) {
  const svg = core.svg(chart.width, chart.height, ChartView.scale(), chart.highContrast);
  DownloadBlob(new Blob([svg], {type: 'image/svg+xml'}), 'lumivor.svg');
}

function DownloadDataFile(bytes) {
  DownloadBlob(new Blob([bytes], {type: 'text/plain;charset=windows-1251'}), 'lumivor.txt');
}

function EscapedHtml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

// The TSV as an HTML table, its first row the header: what word processors paste.
function TsvTable(tsv) {
  const rows = tsv.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
  const row = (cells, tag) => '<tr>' + cells.map((cell) => `<${tag}>${EscapedHtml(cell)}</${tag}>`).join('') + '</tr>';
  return '<table><thead>' + row(rows[0], 'th') + '</thead><tbody>' +
      rows.slice(1).map((cells) => row(cells, 'td')).join('') + '</tbody></table>';
}

async function CopySchedule(tsv) {
  const item = new ClipboardItem({
    'text/plain': new Blob([tsv], {type: 'text/plain'}),
    'text/html': new Blob([TsvTable(tsv)], {type: 'text/html'}),
  });
  await navigator.clipboard.write([item]);
}
